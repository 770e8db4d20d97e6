#pragma once

// A failure's kind and message checked in one line, as fmt's EXPECT_THROW_MSG:
//
//   EXPECT_THROW_MSG(StrToFloat(u"abc"_s), EConvertError, u"'abc' is not a valid floating point value"_s);
//
// The test fails when the statement throws nothing, throws another kind, or a message of another
// text; a failure of the program's own kinds must also name its kind (ClassName).
#include "tests/support/Printers.h"
#include "text/Failures.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstring>
#include <exception>
#include <type_traits>

namespace vareldo::testing {

template <class Kind, class Statement>
::testing::AssertionResult ThrowsWithMessage(Statement&& statement, const char* kindName, const QString& message)
{
    try {
        statement();
    } catch (const Kind& failure) {
        const QString got = FailureMessage(failure);
        if (got != message)
            return ::testing::AssertionFailure() << "threw " << kindName << " with the message\n  " << brief(got)
                                                 << "\ninstead of\n  " << brief(message);
        if constexpr (std::is_base_of_v<Exception, Kind>) {
            if (std::strcmp(failure.ClassName(), kindName) != 0)
                return ::testing::AssertionFailure() << "threw a failure that names itself " << failure.ClassName()
                                                     << " instead of " << kindName;
        }
        return ::testing::AssertionSuccess();
    } catch (const std::exception& other) {
        return ::testing::AssertionFailure() << "threw another kind than " << kindName << ": " << brief(FailureMessage(other));
    }
    return ::testing::AssertionFailure() << "threw nothing, " << kindName << " expected";
}

} // namespace vareldo::testing

#define EXPECT_THROW_MSG(statement, kind, message)                                                            \
    EXPECT_TRUE(::vareldo::testing::ThrowsWithMessage<kind>([&] { statement; }, #kind, message))
