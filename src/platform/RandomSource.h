#pragma once
// Uniform pseudo-random numbers in [0, 1), re-seeded before each shuffle.

#include <QRandomGenerator>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
    virtual void Reseed() = 0;
};

class SystemRandom : public RandomSource {
public:
    SystemRandom();
    double Next() override;
    // Seeds from the system's entropy source: two re-seeds within one clock tick still differ.
    void Reseed() override;

private:
    QRandomGenerator m_generator;
};
