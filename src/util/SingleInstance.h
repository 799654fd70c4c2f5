#pragma once
#include <QPointer>

namespace qv {

// One instance of a window class, created on first use and again after it was closed.
// The instance is registered before its opening steps run, so code reached from those
// steps finds this window instead of making a second one.
// W must provide a default constructor that builds the controls, and Open() that runs
// the window's opening steps (its Open event). W sets Qt::WA_DeleteOnClose when closing
// should end the instance.
template <typename W>
class SingleInstance {
public:
    static W* Get()
    {
        if (!s_instance) {
            W* w = new W();
            s_instance = w;
            w->Open();
        }
        return s_instance.data();
    }
    static W* Existing() { return s_instance.data(); }
    static bool Exists() { return !s_instance.isNull(); }

private:
    static inline QPointer<W> s_instance;
};

} // namespace qv
