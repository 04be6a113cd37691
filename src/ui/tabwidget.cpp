#include "ui/tabwidget.h"

#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

void TabWidget::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    // Once visible, the base class has placed them; the rectangles are the ones it uses.
    if (isVisible())
        return;
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    tabBar()->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
    if (auto *pages = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
        pages->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this));
}
