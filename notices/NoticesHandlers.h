/*
 * Declares the notices handler table that ProgramHandlers adds to its registry.
 */
#pragma once
#include <span>

#include "HandlerTable.h"

namespace tv::notices {

std::span<const HandlerEntry> Handlers();

}  // namespace tv::notices
