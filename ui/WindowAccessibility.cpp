/*
 * Gives the main window an accessibility tree in which a calculation's result can be spoken. A
 * factory, registered once, gives T_PRINCIPALE an AccessibleWindow interface and gives the plain
 * object named AnnuncioRisultato a ResultNotification interface. AnnounceResult creates that
 * object as a child of the window on first use, stores the text in its "text" property and sends
 * an ObjectShow event. AccessibleWindow lists the notification as one extra child after the widget
 * children.
 */
#include "ui/WindowAccessibility.h"

#include "ui/Unit1.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace vareldo {

namespace {

constexpr char NotificationName[] = "AnnuncioRisultato";
constexpr char TextProperty[] = "text";

QObject* notificationOf(const QWidget& window)
{
    // Only direct children are searched, so an object with the same name deeper in the tree is
    // never taken.
    return window.findChild<QObject*>(QLatin1String(NotificationName), Qt::FindDirectChildrenOnly);
}

// The notification: a plain object of the window, with the last result as its name.
class ResultNotification : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        // Only the name carries the result; every other kind of text is empty.
        return kind == QAccessible::Name ? object()->property(TextProperty).toString() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

// The window, with the notification after its widgets.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return QAccessibleWidget::childCount() + (notificationOf(*widget()) ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        QObject* notification = notificationOf(*widget());
        // The notification takes the index just past the widget children: with 12 widget children
        // it is child 12, and childCount gives 13.
        if (notification && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(notification);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child->object() && child->object() == notificationOf(*widget()))
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
};

QAccessibleInterface* windowAccessibility(const QString& className, QObject* object)
{
    // The class name must match exactly, so a subclass of the window keeps the default interface.
    if (className == QLatin1String(T_PRINCIPALE::staticMetaObject.className()) && object->isWidgetType())
        return new AccessibleWindow(static_cast<QWidget*>(object));
    if (!object->isWidgetType() && object->objectName() == QLatin1String(NotificationName))
        return new ResultNotification(object);
    // Returning null lets Qt fall back to its own interface for every other object.
    return nullptr;
}

} // namespace

void InstallWindowAccessibility()
{
    // The window's constructor calls this every time; the static flag keeps the factory from being
    // registered more than once.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(windowAccessibility);
        installed = true;
    }
}

void AnnounceResult(QWidget& window, const QString& text)
{
    QObject* notification = notificationOf(window);
    // Made on the first announcement and owned by the window, so it is deleted with the window.
    if (!notification) {
        notification = new QObject(&window);
        notification->setObjectName(QLatin1String(NotificationName));
    }
    notification->setProperty(TextProperty, text);
    // The event is sent on every call, also when the text is unchanged.
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace vareldo
