#pragma once

#include <memory>
#include <utility>

// A value that almost every record leaves at its default, kept as one pointer: a class of a
// thousand students has hundreds of thousands of marks and attendance entries, and only a few
// carry a comment or a reason. Copies are deep; the default value takes no memory.
template <typename T> class Sparse
{
public:
    Sparse() = default;
    Sparse(const Sparse &other)
        : m_value(other.m_value ? std::make_unique<T>(*other.m_value) : nullptr)
    {
    }
    Sparse(Sparse &&) noexcept = default;
    Sparse &operator=(const Sparse &other)
    {
        if (this != &other)
            m_value = other.m_value ? std::make_unique<T>(*other.m_value) : nullptr;
        return *this;
    }
    Sparse &operator=(Sparse &&) noexcept = default;

    const T &get() const
    {
        static const T none{};
        return m_value ? *m_value : none;
    }
    void set(T value)
    {
        if (value == T{})
            m_value.reset();
        else if (m_value)
            *m_value = std::move(value);
        else
            m_value = std::make_unique<T>(std::move(value));
    }
    bool isDefault() const { return !m_value; }

private:
    std::unique_ptr<T> m_value;
};
