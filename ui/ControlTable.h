#pragma once

#include "core/ControlNames.h"

#include <QHash>
#include <QString>
#include <QWidget>

namespace vareldo {

// Every named control below a window, by name, found once: a search of the window's tree at
// every read or write cost more than the calculation itself.
class ControlTable {
public:
    explicit ControlTable(const QWidget& window)
    {
        for (QWidget* named : window.findChildren<QWidget*>())
            if (!named->objectName().isEmpty() && !controls_.contains(named->objectName()))
                controls_.insert(named->objectName(), named);
    }

    // The control of that name and kind; a missing one, or one of another kind, is a fault of
    // the program.
    template <class Control>
    Control& get(const QString& name, const char* kind = "control") const
    {
        auto* found = qobject_cast<Control*>(controls_.value(name));
        if (!found)
            throw MissingControl(name, kind);
        return *found;
    }

private:
    QHash<QString, QWidget*> controls_;
};

} // namespace vareldo
