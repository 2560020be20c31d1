/*
 * Gives access to the table that maps handler names to functions.
 */
#pragma once
#include <span>

#include "HandlerTable.h"

namespace tv::player {

std::span<const HandlerEntry> Handlers();

}  // namespace tv::player
