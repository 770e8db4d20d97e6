/*
 * Copies the user's current decimal and grouping symbols from the system into the global
 * FormatSettings.
 */
#include "platform/Platform.h"

#include "text/FormatSettings.h"

namespace vareldo::platform {

void TakeNumberSettingsFromLocale()
{
    const NumberSymbols symbols = UserNumberSymbols();
    FormatSettings = FormatSettingsFromSymbols(symbols.decimal, symbols.grouping);
}

} // namespace vareldo::platform
