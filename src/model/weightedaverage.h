#pragma once

// A weighted average computed the way the gradebook always has: each product in double
// precision, the running sums kept in single precision after every addition, the result
// returned in single precision. Changing this would change averages teachers have seen.
class WeightedAverage
{
public:
    void add(double value, int weight)
    {
        m_weights = static_cast<float>(static_cast<double>(m_weights) + weight);
        m_values = static_cast<float>(static_cast<double>(m_values) + value * weight);
        m_counted = true;
    }

    // -1 when nothing was counted or the weights add up to zero.
    float result() const
    {
        if (!m_counted || m_weights == 0.0f)
            return -1.0f;
        return static_cast<float>(static_cast<double>(m_values) / static_cast<double>(m_weights));
    }

private:
    float m_weights = 0.0f;
    float m_values = 0.0f;
    bool m_counted = false;
};
