// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/KeyLayout.h"

#include <QRect>

namespace vorn {

// A key cap's rectangle in view pixels, as the screen draws it and the legend sheets cut it.
inline QRect keyCapRect(const KeyLayout& layout, int slot) {
    const auto [x, y] = layout.slotPos()[slot];
    const auto [w, h] = layout.slotSize()[slot];
    return {x, y, w, h};
}

} // namespace vorn
