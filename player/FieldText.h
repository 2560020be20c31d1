#pragma once
#include <string>

#include "FieldValue.h"

namespace tv::player {

// A catalogue value as text whatever its type: text unchanged, none as the empty text, bytes as the text
// they spell, anything else in its text form. Never fails.
std::string FieldAsText(const jet4::FieldValue& value);

}  // namespace tv::player
