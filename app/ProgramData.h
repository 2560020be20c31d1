#pragma once
#include <map>
#include <string>

#include "HandlerTable.h"
#include "WindowDefinition.h"
#include "WindowDefinitionParser.h"

namespace tv::app {

// Every handler of the program, one table per subsystem.
const HandlerRegistry& ProgramHandlers();

// What the program's window definitions may name: its pictures, its handlers and the site settings.
DefinitionContext ProgramDefinitionContext(const HandlerRegistry& handlers);

// Parses and validates every window definition the program carries; throws DefinitionError on the first fault.
std::map<std::string, WindowDef, std::less<>> LoadProgramWindows(const HandlerRegistry& handlers);

// The Qt resource path of a picture, or "" for an unknown name.
std::string PictureResource(const std::string& name);

}  // namespace tv::app
