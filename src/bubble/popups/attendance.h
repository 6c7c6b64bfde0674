#pragma once

#include <array>

/// The seven days of the attendance card, as they are saved.
namespace dawdle::Attendance {

inline constexpr int kDays = 7;
using Flags = std::array<bool, kDays>; ///< true for a day that is taken

/// A stored text that is not seven flags counts as a new card.
Flags Load();
void Save(const Flags& taken);

} // namespace dawdle::Attendance
