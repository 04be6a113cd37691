#pragma once

#include <QTabWidget>

// A tab widget that places its tab bar and pages as soon as it has its size, also while
// it is being shown. The toolkit's own places them only once it is visible, after the
// pages have been shown at a provisional size, so the chart on the first page was laid
// out twice before its first paint.
class TabWidget : public QTabWidget
{
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
