#pragma once
// The programs keep their forms in globals (Form29, Form3, imagemap, ...). A FormGlobals
// creates forms into those globals for a test and deletes them again, last created first,
// setting each global back to nullptr, so no test sees a form another test made.

#include <functional>
#include <utility>
#include <vector>

namespace qs::test {

class FormGlobals {
public:
    FormGlobals() = default;
    ~FormGlobals() { clear(); }
    FormGlobals(const FormGlobals &) = delete;
    FormGlobals &operator=(const FormGlobals &) = delete;

    template <typename Form>
    Form *create(Form *&global)
    {
        global = new Form;
        m_deletes.push_back([&global] {
            delete global;
            global = nullptr;
        });
        return global;
    }

    // Deletes the forms made so far, last created first. For a fixture whose forms must go
    // at a set point of its TearDown, before the home or the message box runner goes back.
    void clear()
    {
        while (!m_deletes.empty()) {
            const std::function<void()> deleteForm = std::move(m_deletes.back());
            m_deletes.pop_back();
            deleteForm();
        }
    }

private:
    std::vector<std::function<void()>> m_deletes;
};

}  // namespace qs::test
