#pragma once
// The save records as C# classes, for a .NET binary formatter to read and write the
// game's files: each record's members from its table, in file order, of the types
// the file gives them, starting at the values a new record has.
#include <string>

namespace boleia::save {

std::string csharpClasses();

}  // namespace boleia::save
