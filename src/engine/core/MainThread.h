/// Hands work from any thread to the main thread, which runs it at the start of its next frame.
#pragma once

#include <functional>

namespace ragtag::MainThread {

void Post(std::function<void()> work);
/// For the application: runs what has been posted so far.
void RunPosted();
/// For the application, when it ends.
void DropPosted();

}  // namespace ragtag::MainThread
