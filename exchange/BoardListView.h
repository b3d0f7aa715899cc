#pragma once
// The boards list of the load and delete dialogs: four columns (number, name, description, level),
// whole rows selected. Only a mouse click picks a row; moving through the list with the keyboard
// picks nothing, so the dialogs follow boardClicked and not the current item.

#include <QTreeWidget>
#include <vector>

struct CBoardRecord;
class QGroupBox;

class CBoardListView : public QTreeWidget {
  Q_OBJECT

 public:
  explicit CBoardListView(QWidget* parent = nullptr);

  // A list that fills `group`, at the size both board dialogs show it.
  static CBoardListView* MakeInGroup(QGroupBox* group);

  // The headings in the language in use.
  void SetHeadings();
  // One row per record, in file order; the columns sized to the larger of heading and contents.
  void Fill(const std::vector<CBoardRecord>& records);

 signals:
  // A mouse click on a row; name is the text of its name column.
  void boardClicked(const QString& name);
};
