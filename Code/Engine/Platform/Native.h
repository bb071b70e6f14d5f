// The phone's side of the app: advertisements, payments, analytics and reviews, called by method name.
#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Engine {

class Native {
public:
    virtual ~Native() = default;
    virtual std::string Call(std::string_view method, const Value::Array& arguments) = 0;
};

}  // namespace Engine
