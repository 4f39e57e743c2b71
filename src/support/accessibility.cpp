// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QTextDocumentFragment>
#include <QToolBar>

namespace {

// The dynamic property that holds the role a marked widget takes.
constexpr const char *kRoleProperty = "corvaletAccessibleRole";

// A link-like label: named by its text, pressed by its clicked() signal.
class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Link) {}

    // Named by what it shows (its label says what kind of link it is), unless
    // given a name of its own.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (auto *label = qobject_cast<QLabel *>(widget()); label && !label->text().isEmpty())
                return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            QMetaObject::invokeMethod(widget(), "clicked");
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *markedWidgetInterface(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    if (role.toInt() == QAccessible::Link)
        return new AccessibleLink(widget);
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void mark(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(markedWidgetInterface);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, int(role));
}

} // namespace

namespace Accessibility {

void markAsPicture(QWidget *widget)
{
    mark(widget, QAccessible::Graphic);
}

void markAsLink(QWidget *widget)
{
    mark(widget, QAccessible::Link);
}

void nameOverflowButton(QToolBar *toolbar)
{
    // Qt's own button, found by the name Qt gives it.
    if (auto *button = toolbar->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button")))
        button->setAccessibleName(QCoreApplication::translate("Accessibility", "More items"));
}

} // namespace Accessibility
