// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Screen readers learn from a control's state whether it shows on the screen. Qt reports a check
// box or radio button that a scroll area has scrolled out of view as showing, with its place where
// the scroll area's neighbours are, so that a screen reader's click there lands on them. The
// program's check boxes and radio buttons report it off screen while all of it is clipped away.
namespace AccessibleButtons {

// Takes over the accessibility of check boxes and radio buttons; once, before any is made.
void install();

} // namespace AccessibleButtons
