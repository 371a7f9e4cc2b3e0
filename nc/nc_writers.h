#pragma once

// Registers every NC kind's writer with the NC dispatch (start-up).
void RegisterNcWriters();
