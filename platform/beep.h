#pragma once

#include <functional>

// The system beep of a refused pick. The program installs the real sound;
// without it nothing is heard.
void Beep();
void SetBeepHandler(std::function<void()> Handler);
