// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/domain.h"
#include "nodes/node.h"
#include "support/testenvironment.h"

#include <QtTest>

// Checks a Domain through the OutlineItem interface, as a row with child rows. The data method
// supplies node counts of zero, one and three, and the test body builds a fresh folder, services
// and domain for each count, so nothing carries over between them.
class TestDomain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowOperations_data();
    void rowOperations();
};

void TestDomain::rowOperations_data()
{
    QTest::addColumn<int>("nodeCount");
    QTest::newRow("empty") << 0;
    QTest::newRow("one node") << 1;
    QTest::newRow("three nodes") << 3;
}

void TestDomain::rowOperations()
{
    QFETCH(int, nodeCount);

    TemporaryDataFolder folder;
    TestServices services;
    Domain domain;
    QVERIFY(domain.itemName().isNull());
    domain.setDomainName(QStringLiteral("SDO AIA"));
    // Adding a null pointer must not create a row: for the "empty" case the domain still has to
    // report no children.
    domain.addNode(nullptr);
    for (int i = 0; i < nodeCount; ++i) {
        const QVariantMap definition{{"NodeName", QStringLiteral("n%1").arg(i)},
                                     {"URL", "http://127.0.0.1/"},
                                     {"SourceFileName", "x"},
                                     {"DestFileName", QStringLiteral("n%1.dat").arg(i)}};
        domain.addNode(std::make_unique<Node>(*services, definition, folder.dataFolder(), false));
    }

    const OutlineItem &row = domain;
    QCOMPARE(row.itemName(), QStringLiteral("SDO AIA"));
    // QCOMPARE takes a null and an empty QString as equal, so this separate check is what demands
    // a status that is empty but not null.
    QVERIFY(!row.itemStatus().isNull());
    QCOMPARE(row.itemStatus(), QString());
    QVERIFY(!row.isNode());
    QCOMPARE(row.expandable(), nodeCount > 0);
    QCOMPARE(row.childrenCount(), nodeCount);
    for (int i = 0; i < nodeCount; ++i) {
        OutlineItem *child = row.childAtIndex(i);
        QVERIFY(child);
        QVERIFY(child->isNode());
        QVERIFY(!child->expandable());
        QCOMPARE(child->itemName(), QStringLiteral("n%1").arg(i));
        QCOMPARE(child, static_cast<OutlineItem *>(domain.nodes().at(i)));
    }
    // The indexes just outside 0 to nodeCount - 1 must give null; without nodes these are -1 and
    // 0.
    QCOMPARE(row.childAtIndex(-1), nullptr);
    QCOMPARE(row.childAtIndex(nodeCount), nullptr);
}

QTEST_GUILESS_MAIN(TestDomain)
#include "test_domain.moc"
