#pragma once
#include <QTreeWidget>

#include <string>
#include <vector>

namespace tv::qt {

// A tree whose items share one index space in the order they were added, so that adding children to one
// item never moves another item's index.
class TreeBox : public QTreeWidget {
 public:
  explicit TreeBox(QWidget* parent);
  void Clear();
  void Add(int parent, const std::string& text);  // parent < 0: a top item; an unknown parent adds nothing
  int Count() const { return static_cast<int>(items_.size()); }
  std::string Text(int index) const;  // "" for an index that names no item
  int Current() const;                // -1 when nothing is selected

  std::function<void()> on_first;   // double-click or Enter
  std::function<void()> on_second;  // middle click or Ctrl+Enter

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  std::vector<QTreeWidgetItem*> items_;
};

}  // namespace tv::qt
