#pragma once

#include "core/Exception.h"

// A form description that cannot be read, or that does not fit the form it is built into.
class EFormError : public core::Exception
{
public:
    using Exception::Exception;
};
