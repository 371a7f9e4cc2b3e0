#pragma once

// ...and another header defines under the same name.
struct TOwner {
    double Width = 0;
};
