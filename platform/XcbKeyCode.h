// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// The key code that the X server's keyboard map gives keysym, or 0 when no key has it.
inline xcb_keycode_t xcbKeyCode(xcb_connection_t *connection, xcb_keysym_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const uint8_t count = setup->max_keycode - setup->min_keycode + 1;
    // The reply is allocated by xcb with malloc and is the caller's to release, hence free as the
    // deleter.
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count),
                                       nullptr),
        &std::free);
    if (!map || map->keysyms_per_keycode == 0)
        return 0;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int length = xcb_get_keyboard_mapping_keysyms_length(map.get());
    for (int i = 0; i < length; ++i) {
        // The map is one flat list with keysyms_per_keycode entries for each key, starting at
        // min_keycode. With 7 entries a key and min_keycode 8, index 198 is key code 8 + 28 = 36.
        // A match in a shifted column counts too, and the lowest key code wins.
        if (keysyms[i] == keysym)
            return xcb_keycode_t(setup->min_keycode + i / map->keysyms_per_keycode);
    }
    return 0;
}
