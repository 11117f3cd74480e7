#include "app/FormStorage.h"

#include <QWidget>

FormStorage::FormStorage(QWidget *window)
{
    // The window's geometry is its outer rectangle, so this limits the outer size; Qt applies it
    // to resize() and setGeometry() as well as to the window manager's interactive sizing.
    window->setMinimumSize(kMinTrackWidth, kMinTrackHeight);
}
