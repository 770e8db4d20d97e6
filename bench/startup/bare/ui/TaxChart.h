// The bare form's chart: a plain widget in the place of the program's own.
#pragma once

#include <QWidget>

namespace vareldo {

class TaxChart : public QWidget {
public:
    using QWidget::QWidget;
};

} // namespace vareldo
