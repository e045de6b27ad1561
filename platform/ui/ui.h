// The windowing layer: everything a form needs.
//
// A form is a class derived from ui::Form whose constructor builds its
// controls (size the form first, then place the controls inside out):
//
//   class TFormAsk : public ui::Form {
//   public:
//       explicit TFormAsk(ui::Component* owner) : ui::Form(owner) {
//           setCaption("Внимание!"_cp);
//           setClientSize(360, 80);
//           ButtonOK = add<ui::Button>("ButtonOK");
//           ButtonOK->setBounds(120, 40, 120, 26);
//           ButtonOK->setModalResult(ui::mrOk);
//           ButtonOK->setDefault(true);
//           ButtonOK->onClick = [this] { ... };
//       }
//       ui::Button* ButtonOK;
//   };
//
// The form owns what add<> and make<> create; findComponent finds it by
// name. Events are std::function members; text is Windows-1251. Tests drive
// forms headless through ui/testing.h.
#pragma once

#include "application.h"
#include "backend.h"
#include "bitmap.h"
#include "buttons.h"
#include "canvas.h"
#include "component.h"
#include "containers.h"
#include "control.h"
#include "edits.h"
#include "form.h"
#include "graphics.h"
#include "header.h"
#include "label.h"
#include "lists.h"
#include "menus.h"
#include "pacer.h"
#include "scrollbox.h"
#include "splitter.h"
#include "timer.h"
#include "toolbar.h"
#include "types.h"
