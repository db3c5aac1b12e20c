#pragma once
// Writes an object graph in the binary record format the way a standard .NET binary
// formatter lays it out: the root first, then each referenced object in the order it
// was first met; ids numbered from 1 as objects are looked up (libraries take ids
// from the same counter, structs written in place take negated ones, and looking up
// an object that already has an id still uses up a number unless it was the object
// looked up just before, as the standard writer does); a class described once
// and then referred back to; strings written in place the first time and referenced
// after that. So a graph read from a standard writer's file writes back identical.
#include <string>

#include "engine/serialization/Graph.h"

namespace engine::nrbf {

// The graph must be whole: every reference names an object it holds.
std::string writeGraph(const Graph& graph);

}  // namespace engine::nrbf
