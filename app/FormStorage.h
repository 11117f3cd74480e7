#pragma once

class QWidget;

// Keeps the main window's stored state. For now it holds the window's minimum tracking size,
// which is in force on every change of the window's size, the user's and the program's.
class FormStorage
{
public:
    static constexpr int kMinTrackWidth = 242;
    static constexpr int kMinTrackHeight = 325;

    explicit FormStorage(QWidget *window);
};
