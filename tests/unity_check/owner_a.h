#pragma once

// Fixture of the unity check: a class one header defines...
class TOwner {
public:
    int Size() const;
};
