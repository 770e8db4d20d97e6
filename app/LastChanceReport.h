#pragma once

#include <QString>

#include <cstdint>
#include <exception>

namespace vareldo {

// The report for a failure that escapes the start-up; the program ends after it.
QString LastChanceReportText(const QString& kindName, const QString& moduleName,
                             std::uint64_t codeOffset, const QString& message);
void ShowLastChanceReport(const std::exception& failure);

} // namespace vareldo
