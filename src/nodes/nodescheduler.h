#pragma once

#include <QDialog>

class Node;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The schedule sheet of one node: fetch at start-up, scheduled updates and
// their interval. Every change goes to the node at once (which stores it);
// there is nothing to confirm, and closing only ends the sheet.
class NodeScheduler : public QDialog
{
    Q_OBJECT

public:
    explicit NodeScheduler(QWidget *parent = nullptr);

    // Shows the node's settings; the node is kept (not owned) until the next call.
    void setMyNode(Node *node);
    Node *myNode() const { return _myNode; }

    // The actions of the controls.
    void setDownloadsAtStartup();
    void setAutoUpdatesState();
    void setAutoUpdateTimer();
    // Ends the sheet (the close button).
    void closeSheet();

    QLabel *nodeTitleField() const { return _nodeTitleField; }
    QCheckBox *downloadAtStartupButton() const { return _downloadAtStartupButton; }
    QCheckBox *autoUpdatesButton() const { return _autoUpdatesButton; }
    QComboBox *autoUpdateTimeMenu() const { return _autoUpdateTimeMenu; }
    QPushButton *closeButton() const { return _closeButton; }

private:
    Node *_myNode = nullptr;
    QLabel *_nodeTitleField;
    QCheckBox *_downloadAtStartupButton;
    QCheckBox *_autoUpdatesButton;
    QComboBox *_autoUpdateTimeMenu;
    QPushButton *_closeButton;
};
