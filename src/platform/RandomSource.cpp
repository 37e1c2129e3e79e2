/*
 * Reseed draws one value from the system generator as the new seed.
 */
#include "RandomSource.h"

SystemRandom::SystemRandom() {
    Reseed();
}

double SystemRandom::Next() {
    return m_generator.generateDouble();
}

void SystemRandom::Reseed() {
    m_generator.seed(QRandomGenerator::system()->generate());
}
