#pragma once

#include "ui/qt_private.h"

#include <QWidget>

// The real widget that shows a control on the Qt backend; none before it is shown.
inline QWidget* widgetOf(const ui::Control& c) {
    auto* p = static_cast<ui::qt::QtPeer*>(c.peer());
    return p ? p->widget() : nullptr;
}
