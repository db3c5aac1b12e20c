#pragma once
// The CPU time the calling thread has used so far, in milliseconds. Unlike the wall
// clock it leaves out waits (for the graphics card, for other threads), so it says what
// a piece of work costs this thread.
namespace engine {

double threadCpuMilliseconds();

}  // namespace engine
