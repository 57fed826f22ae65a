#pragma once

// The longest texts that the stored columns hold: the schema refuses longer values and the entry
// fields take no more.
namespace FieldLimits {

inline constexpr int Text = 50;
// Notes and addresses.
inline constexpr int Long = 255;

} // namespace FieldLimits
