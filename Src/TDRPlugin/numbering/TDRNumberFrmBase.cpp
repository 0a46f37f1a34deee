/*
 * Carries a numbering window from its stored settings to the numbers on the plan. A button sets
 * the mode and starts a host command, whose result comes back to onPickResult() and goes on to
 * clearPickedNumbers() or to the subclass's numberPicked(). The fields are the working state of a
 * run: prefix, start and suffix are read afresh for each new number, and the start field is moved
 * on as the counter. Edits to the other fields go to the setting object that the constructor chose
 * by element type.
 */
#include "TDRNumberFrmBase.h"

#include "common/Guards.h"
#include "common/HostUtils.h"
#include "host/PickCodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kLargestIncrement = 1000;
constexpr int kRuleWithHoops = 1;

} // namespace

TDRNumberFrmBase::TDRNumberFrmBase(IHXVService* service, QWidget* parent, int elementType)
    : TDRToolWindow(service, parent)
    , m_elementType(elementType)
    , m_pSetting(
          GetTDRProjectExtra(service)->getTDRElementNumberSettings()->getElementNumberSetting(elementType))
{
}

TDRNumberFrmBase::~TDRNumberFrmBase()
{
    // A field that loses the focus as the dialog goes would save into a window that is half destroyed.
    for (const QLineEdit* field : findChildren<QLineEdit*>())
        field->disconnect(this);
}

// Belongs in the constructor of a subclass, not of this class: loadSettings() calls mergeRules(),
// which is pure virtual here.
void TDRNumberFrmBase::setUp(const Controls& controls, QSize size)
{
    m_controls = controls;
    setFocusPolicy(Qt::StrongFocus);
    // Must come before the connections below. Filling an empty rule box already moves it to index
    // 0, and a connected slot would save that over the stored rule.
    loadSettings();
    setUpFrame(size, size, FixedSize | RefitsOnResize);

    setUpIntegerField(controls.increment, kLargestIncrement);
    connect(controls.prefix, &QLineEdit::editingFinished, this, &TDRNumberFrmBase::onEditFinshed);
    connect(controls.suffix, &QLineEdit::editingFinished, this, &TDRNumberFrmBase::onEditFinshed);
    connect(controls.merge, &QCheckBox::stateChanged, this, &TDRNumberFrmBase::onMeageStateChanged);
    if (controls.mergeRule)
        connect(controls.mergeRule, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &TDRNumberFrmBase::onMegerModelChanged);
    connect(controls.number, &QPushButton::clicked, this, &TDRNumberFrmBase::onPickUpEdos);
    connect(controls.clear, &QPushButton::clicked, this, &TDRNumberFrmBase::onClearEdosNum);
}

void TDRNumberFrmBase::setUpIntegerField(QLineEdit* field, int maximum)
{
    // By default "1,000" would pass, and then read as 0.
    QLocale plainDigits = QLocale::c();
    plainDigits.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    // The field owns the validator. With one set, editingFinished comes only for acceptable text,
    // so an emptied field does not trigger a save itself.
    auto* validator = new QIntValidator(0, maximum, field);
    validator->setLocale(plainDigits);
    field->setValidator(validator);
    connect(field, &QLineEdit::editingFinished, this, &TDRNumberFrmBase::onEditFinshed);
}

void TDRNumberFrmBase::setUpDirectionBox(QComboBox* box, const QStringList& entries)
{
    m_pDirectionBox = box;
    box->addItems(entries);
    // Set before the connection, so that restoring the index saves nothing.
    box->setCurrentIndex(m_pSetting->getSelectType());
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TDRNumberFrmBase::onMegerModelChanged);
}

void TDRNumberFrmBase::loadSettings()
{
    m_controls.prefix->setText(m_pSetting->getNumberPre());
    m_controls.suffix->setText(m_pSetting->getNumberAfter());
    m_controls.increment->setText(m_pSetting->getNumberAdd());
    m_controls.start->setText(QString::number(proposeStartNumber()));
    if (m_controls.mergeRule) {
        m_controls.mergeRule->addItems(mergeRules());
        m_controls.mergeRule->setCurrentIndex(m_pSetting->getMegerRule());
    }
    m_controls.merge->setChecked(m_pSetting->getIsMeger());
}

bool TDRNumberFrmBase::settingsDiffer() const
{
    // Needs a counterpart for every value that storeSettings() writes. A value left out here would
    // be saved only when something else had changed too.
    return m_controls.prefix->text() != m_pSetting->getNumberPre()
           || m_controls.suffix->text() != m_pSetting->getNumberAfter()
           || m_controls.increment->text() != m_pSetting->getNumberAdd()
           || m_controls.merge->isChecked() != m_pSetting->getIsMeger()
           || (m_controls.mergeRule && m_controls.mergeRule->currentIndex() != m_pSetting->getMegerRule())
           || (m_pDirectionBox && m_pDirectionBox->currentIndex() != m_pSetting->getSelectType());
}

void TDRNumberFrmBase::storeSettings()
{
    m_pSetting->setNumberPre(m_controls.prefix->text());
    m_pSetting->setNumberAdd(m_controls.increment->text());
    m_pSetting->setNumberAfter(m_controls.suffix->text());
    if (m_controls.mergeRule)
        m_pSetting->setMegerRule(m_controls.mergeRule->currentIndex());
    m_pSetting->setIsMeger(m_controls.merge->isChecked());
    if (m_pDirectionBox)
        m_pSetting->setSelectType(m_pDirectionBox->currentIndex());
}

void TDRNumberFrmBase::saveSettings()
{
    // The slots also run without a real change, for instance when a field merely loses the focus,
    // and this test stops them from saving.
    if (!settingsDiffer())
        return;
    storeSettings();
    const CommandLogGroup group;
    m_pSetting->save();
}

int TDRNumberFrmBase::proposeStartNumber() const
{
    // Text that is not a whole number reads as 0 and so has no effect. With 3, 7 and a blank on
    // the floor the proposal is 8; without a floor or any numbers it is 1.
    int largest = 0;
    if (const IHXVFloor* floor = service()->state()->currentFloor()) {
        for (IHXVElementDrawObj* edo :
             service()->model()->drawObjManager()->query(floor->id(), m_elementType)) {
            if (isNumbered(edo))
                largest = std::max(largest, SplitNumber::numberPartOf(edo).toInt());
        }
    }
    return saturatedSum(largest, 1);
}

int TDRNumberFrmBase::saturatedSum(int a, int b)
{
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits and then clamped, so 2147483647 + 1 stays 2147483647 and does
    // not overflow.
    return int(std::clamp<qint64>(qint64(a) + b, Limits::min(), Limits::max()));
}

void TDRNumberFrmBase::onPickUpEdos()
{
    // Set before startPick(), because the command name and the pick mode may depend on it.
    // onPickResult() reads it again when the result arrives.
    m_bClearMode = false;
    startPick();
}

void TDRNumberFrmBase::onClearEdosNum()
{
    m_bClearMode = true;
    startPick();
}

void TDRNumberFrmBase::startPick()
{
    HXVPickCallbacks callbacks{pickLink().resultCallback(this, &TDRNumberFrmBase::onPickResult)};
    narrowPick(callbacks);
    service()->commandManager()->runCommand(pickCommandName(), callbacks, pickMode());
}

std::function<int()> TDRNumberFrmBase::elementTypeCallback() const
{
    return pickLink().codeCallback([this] { return m_elementType; });
}

std::function<int()> TDRNumberFrmBase::directionCallback() const
{
    // Reads the box at the time of the call, so the answer follows a change made while the pick is
    // running.
    return pickLink().codeCallback([this] { return directionCode(); });
}

int TDRNumberFrmBase::directionCode() const
{
    constexpr int kCodes[] = {PickDirection::Any, PickDirection::X, PickDirection::Y};
    // An empty choice has index -1 and counts as any direction. Needs setUpDirectionBox() to have
    // run, with no more than three entries.
    return kCodes[std::max(m_pDirectionBox->currentIndex(), 0)];
}

void TDRNumberFrmBase::endOwnPick()
{
    // A newer window of the class may have started a pick of the same name.
    IHXVCommandManager* commands = service()->commandManager();
    if (pickLink().isHeldByPick() && commands->runningCommandName() == pickCommandName()) {
        commands->endRunningCommand();
        processEventsWithoutInput();
    }
}

void TDRNumberFrmBase::onPickResult(std::vector<IHXVElementDrawObj*>& objects)
{
    // An empty result leaves the numbers and the selection as they are.
    if (objects.empty())
        return;
    const Edos picked(objects.begin(), objects.end());
    if (m_bClearMode)
        clearPickedNumbers(picked);
    else
        numberPicked(picked);
    SelectionUpdate(service())->clear();
}

void TDRNumberFrmBase::clearPickedNumbers(const Edos& picked)
{
    for (IHXVElementDrawObj* edo : picked) {
        // Objects of other types in the pick keep their numbers. For the rest all carriers are
        // cleared, to match what assignNumber() writes.
        if (edo->elementType() != m_elementType)
            continue;
        for (IHXVElementDrawObj* carrier : carriersOf(edo))
            SplitNumber::clear(carrier);
    }
}

TDREdoMergeService TDRNumberFrmBase::createMergeService() const
{
    const bool comparesHoops = m_controls.mergeRule && m_controls.mergeRule->currentIndex() == kRuleWithHoops;
    // Without a filter all bars take part in the comparison. Rule 0, or a window without a rule
    // box, passes the hoop filter.
    return {GetTDRProjectExtra(service()),
            comparesHoops ? nullptr : TDREdoMergeService::Filter(TDRBarTypeFilter::filterHoopBar)};
}

bool TDRNumberFrmBase::isCalculated(const IHXVElementDrawObj* edo) const
{
    // An object counts as calculated once the project holds at least one bar for it.
    return !GetTDRProjectExtra(service())->barCommandModel()->bars(edo->id()).empty();
}

// Works greedily in the given order, and only objects that got a fresh number in this run can be
// merged with. With start 5 and increment 1, for A, B equal to A, and a different C under one
// name, A gets 5, B takes over 5 and C gets 6. Numbers from earlier runs are never looked at for
// merging.
void TDRNumberFrmBase::numberInOrder(const Edos& ordered, MergeWith partners)
{
    const TDREdoMergeService merger = createMergeService();
    const bool byName = partners == MergeWith::Namesakes;
    QHash<QString, Edos> freshlyNumbered;
    for (IHXVElementDrawObj* edo : ordered) {
        if (!isNumbered(edo))
            continue;
        // Namesakes get a list for each name; otherwise one constant key puts all objects into a
        // single list.
        Edos& candidates = freshlyNumbered[byName ? edo->element()->name() : QString()];
        if (IHXVElementDrawObj* target =
                m_controls.merge->isChecked() ? findMergeTarget(edo, candidates, merger) : nullptr) {
            // The number is read back from the target, so a merged object does not move the start
            // on.
            SplitNumber::of(target).writeTo(edo);
        } else {
            // The search takes the first match, so the place of insertion decides who wins. Among
            // namesakes the latest goes to the front and is preferred; otherwise the earliest is.
            candidates.insert(byName ? 0 : candidates.size(), edo);
            assignNumber(edo);
        }
    }
}

IHXVElementDrawObj* TDRNumberFrmBase::findMergeTarget(IHXVElementDrawObj* edo, const Edos& candidates,
                                                      const TDREdoMergeService& merger)
{
    const auto found = std::find_if(candidates.begin(), candidates.end(), [&](IHXVElementDrawObj* candidate) {
        return merger.isCanMerge(edo, candidate, kAnyFloor);
    });
    return found == candidates.end() ? nullptr : *found;
}

void TDRNumberFrmBase::assignNumber(IHXVElementDrawObj* edo)
{
    // Taken once, before the loop, so that all carriers share one number and the start moves on by
    // a single step.
    const SplitNumber number = takeNextNumber();
    for (IHXVElementDrawObj* carrier : carriersOf(edo))
        number.writeTo(carrier);
}

SplitNumber TDRNumberFrmBase::takeNextNumber()
{
    const SplitNumber number{m_controls.prefix->text(), m_controls.start->text(), m_controls.suffix->text()};
    bool isInteger = false;
    // The number was read before the field changes: start 5 with increment 2 returns 5 and leaves
    // 7. A start such as "A" stays as it is, so each fresh object gets the same text. An empty
    // increment reads as 0 and repeats the number as well.
    if (const int start = number.content.toInt(&isInteger); isInteger)
        m_controls.start->setText(QString::number(saturatedSum(start, m_controls.increment->text().toInt())));
    return number;
}
