#pragma once

class QWidget;

// Whether the pointer is over 'widget' now, as the window system tells, and not hidden from it
// by another window. A widget's own account (its Enter and Leave events, underMouse()) can be
// stale: a menu's or another window's grab of the pointer takes the Leave, so the widget still
// believes the pointer is over it long after it went elsewhere.
bool ponteiroSobre(const QWidget *widget);
