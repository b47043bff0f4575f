#pragma once

#include <vector>

namespace quillo {

class ObservationSubject;
class ObserverInterface;

/// Something whose changes can be watched.
class ObservationSubjectInterface {
public:
    virtual ~ObservationSubjectInterface() = default;
    virtual void Attach(ObserverInterface* observer) = 0;
    virtual void Detach(ObserverInterface* observer) = 0;
};

/// Watches subjects. An observer that is destroyed detaches itself from every ObservationSubject.
class ObserverInterface {
public:
    ObserverInterface() = default;
    ObserverInterface(const ObserverInterface&) = delete;
    ObserverInterface& operator=(const ObserverInterface&) = delete;
    virtual ~ObserverInterface();

    /// The notice carries no data: compare the subject with those you know, then read its state.
    virtual void Update(ObservationSubjectInterface* theChangedSubject) = 0;

private:
    friend class ObservationSubject;
    std::vector<ObservationSubject*> observedSubjects;
};

/// Keeps a list of observers and tells them of changes, in the order they were attached.
class ObservationSubject : public ObservationSubjectInterface {
public:
    ObservationSubject() = default;
    ObservationSubject(const ObservationSubject&) = delete;
    ObservationSubject& operator=(const ObservationSubject&) = delete;
    ~ObservationSubject() override;

    void Attach(ObserverInterface* observer) override;
    void Detach(ObserverInterface* observer) override;

    /// Observers attached during a notice hear only the next one; those detached during it hear no more.
    void Notify();

private:
    std::vector<ObserverInterface*> observerList;
};

}  // namespace quillo
