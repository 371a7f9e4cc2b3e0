#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

// Services that the model needs from higher layers. Each is installed at
// start-up by the layer that owns it; tests install fakes. Without an
// installed service the model uses the neutral answer given per call.

// The calculation results root: the model clear marks the results stale.
class IModelCalcResults {
public:
    virtual ~IModelCalcResults() = default;
    virtual void SetCalculated(Byte value) = 0;
    virtual void SetAuxFlag(Byte value) = 0;
};

// Joint code display names (built-in names overridden by the project's joint
// settings).
class IModelJointNames {
public:
    virtual ~IModelJointNames() = default;
    virtual std::string JointCodeName(int code) const = 0;
};

