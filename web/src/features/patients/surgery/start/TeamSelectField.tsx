import { Field, Flex, Text } from "@chakra-ui/react";
import { ChevronDown } from "lucide-react";
import { useState } from "react";
import { useController } from "react-hook-form";
import { t } from "../../../../app/i18n/t";
import { FieldLabel, fieldLabelText } from "../../../../ui/form/FieldLabel";
import { useFormContext } from "../../../../ui/form/formContext";
import { Tag } from "../../../../ui/layout/Tag";
import { toggleChoice, type TeamOption } from "./teamFields";
import { TeamSelectDialog } from "./TeamSelectDialog";

export interface TeamSelectFieldProps {
  name: string;
  label?: string;
  labelText?: string;
  placeholder: string;
  options: TeamOption[];
  required?: boolean;
  single?: boolean;
}

/** A form field holding a list of option values, chosen in its dialog. */
export function TeamSelectField({ name, label, labelText, placeholder, options, required = false, single = false }: TeamSelectFieldProps) {
  const { form } = useFormContext();
  const { field } = useController({ name, control: form.control });
  const [open, setOpen] = useState(false);
  const chosen = (field.value ?? []) as number[];
  const caption = labelText ?? label ?? name;
  const set = (ids: number[]) => field.onChange(ids);
  return (
    <>
      <Field.Root gap="0" w="full" data-testid={`team-field-${name}`}>
        <FieldLabel label={caption} required={required} />
        <Flex
          role="button"
          tabIndex={0}
          align="center"
          justify="space-between"
          w="full"
          gap="3"
          minH="16"
          px="4"
          py="3"
          borderWidth="1px"
          borderRadius="2xl"
          cursor="pointer"
          onClick={() => setOpen(true)}
          onKeyDown={(event) => {
            // A key on a tag's own close button is that button's.
            if (event.target !== event.currentTarget) return;
            if (event.key === "Enter" || event.key === " ") {
              event.preventDefault();
              setOpen(true);
            }
          }}
          data-testid="team-field-box"
        >
          {chosen.length > 0 ? (
            // Apart by more than a "×"'s press area reaches out of its tag.
            <Flex gap="3" wrap="wrap">
              {chosen.map((id) => (
                <Tag key={id} colorPalette="green" onClose={() => set(toggleChoice(chosen, id, false))}>
                  {options.find((option) => option.value === id)?.label ?? id}
                </Tag>
              ))}
            </Flex>
          ) : (
            <Text color="gray.400">{t(placeholder)}</Text>
          )}
          <ChevronDown />
        </Flex>
      </Field.Root>
      {/* Outside the field: its check boxes must not take the field's input id. */}
      <TeamSelectDialog
        name={name}
        single={single}
        open={open}
        onClose={() => setOpen(false)}
        title={fieldLabelText(caption)}
        options={options}
        selectedIds={chosen}
        onSave={set}
      />
    </>
  );
}
