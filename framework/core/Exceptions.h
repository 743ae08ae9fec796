#pragma once

// The failures the framework's utilities raise to their callers. Each kind is its own type so
// that a caller can tell a bad cast from a bad text or a value out of range. Boundaries that must
// not let anything escape (tasks, routines, dispatchers) catch std::exception.

#include <stdexcept>
#include <string>

namespace Vostrel {

// A null item, function or handle was used where a value is needed.
class NullReferenceError : public std::logic_error {
public:
    explicit NullReferenceError(const std::string& what = "Object reference not set to an instance of an object.")
        : std::logic_error(what)
    {
    }
};

// A bad argument; `ParamName` names it.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
          m_paramName(std::move(paramName))
    {
    }
    const std::string& ParamName() const { return m_paramName; }

private:
    std::string m_paramName;
};

class KeyNotFoundError : public std::out_of_range {
public:
    explicit KeyNotFoundError(const std::string& what = "The given key was not present in the dictionary.")
        : std::out_of_range(what)
    {
    }
};

class IndexOutOfRangeError : public std::out_of_range {
public:
    explicit IndexOutOfRangeError(const std::string& what = "Index was out of range.") : std::out_of_range(what) {}
};

class InvalidCastError : public std::runtime_error {
public:
    explicit InvalidCastError(const std::string& what = "Invalid cast.") : std::runtime_error(what) {}
};

class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what = "Input string was not in a correct format.")
        : std::runtime_error(what)
    {
    }
};

class OverflowError : public std::runtime_error {
public:
    explicit OverflowError(const std::string& what = "Value was either too large or too small.")
        : std::runtime_error(what)
    {
    }
};

class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what = "The method or operation is not implemented.")
        : std::logic_error(what)
    {
    }
};

class NotSupportedError : public std::logic_error {
public:
    explicit NotSupportedError(const std::string& what = "Specified method is not supported.") : std::logic_error(what)
    {
    }
};

class InvalidOperationError : public std::logic_error {
public:
    explicit InvalidOperationError(const std::string& what) : std::logic_error(what) {}
};

} // namespace Vostrel
