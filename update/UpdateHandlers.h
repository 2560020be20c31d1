#pragma once
#include <span>

#include "HandlerTable.h"

namespace tv::update {

std::span<const HandlerEntry> Handlers();

}  // namespace tv::update
