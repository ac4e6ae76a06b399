/*
 * Walks every combo box under root and, where a box's drop-down view lives in its own window, lets
 * each widget of that drop-down give up its room when hidden.
 */
#include "tools/forward/whole_lists.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace kelmora::forward {

void ShowWholeDropDowns(QWidget* root) {
    for (QComboBox* list : root->findChildren<QComboBox*>()) {
        QWidget* dropDown = list->view()->window();
        // A view that shares the root's window is left alone.
        if (dropDown == root->window())
            continue;
        for (QWidget* w : dropDown->findChildren<QWidget*>()) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(false);
            w->setSizePolicy(policy);
        }
    }
}

} // namespace kelmora::forward
