#include "FieldText.h"

#include "platform/text/gbk.h"

namespace tv::player {

std::string FieldAsText(const jet4::FieldValue& value) {
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  if (std::holds_alternative<std::monostate>(value)) return {};
  if (auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value)) return text::DecodeGbk(*bytes);
  return jet4::FieldText(value);
}

}  // namespace tv::player
