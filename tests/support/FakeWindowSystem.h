#pragma once

#include "core/WindowSystem.h"

// A window system with or without a window manager, as the test says.
class FakeWindowSystem : public WindowSystem
{
public:
    bool hasWindowManager() const override { return windowManager; }

    bool windowManager = true;
};
