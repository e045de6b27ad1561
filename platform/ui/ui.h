// The windowing layer: everything a form needs.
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
#include "label.h"
#include "lists.h"
#include "menus.h"
#include "timer.h"
#include "types.h"
