#include "project/keptdesign.h"

#include <QSet>

int KeptDesign::freeColour(const QList<KeptDesign> &kept)
{
    QSet<int> used;
    for (const KeptDesign &entry : kept)
        used.insert(entry.colour);
    int colour = 0;
    // Colours 0, 1 and 3 in use give 2.
    while (used.contains(colour))
        ++colour;
    return colour;
}

int KeptDesign::indexOf(const QList<KeptDesign> &kept, const QString &name, bool *ambiguous)
{
    int found = -1;
    int count = 0;
    for (int i = 0; i < kept.size(); ++i) {
        if (kept[i].name == name) {
            if (found < 0)
                found = i;
            ++count;
        }
    }
    if (ambiguous)
        *ambiguous = count > 1;
    return found;
}
