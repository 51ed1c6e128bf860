#!/bin/bash
# g++ 12 destroys twice a lambda with non-trivial captures that is made inside a co_await, so `Until` must
# refuse one at compile time.
# usage: unsafe_wait.sh COMPILER SOURCE_FOLDER
"$1" -std=c++20 -fsyntax-only -I "$2" -x c++ - 2>&1 <<'CODE' | grep -q "capture by reference instead"
#include <string>
#include "engine/scene/Routine.h"
ragtag::Routine Wait(std::string name) { co_await ragtag::Until([name] { return name.empty(); }); }
CODE
