import { EmptyState as KitEmptyState, VStack, type EmptyStateRootProps } from "@chakra-ui/react";
import type { ReactNode } from "react";
import { capitalize } from "../../app/i18n/letterCase";

export interface EmptyStateProps extends Omit<EmptyStateRootProps, "title"> {
  title?: string;
  description?: ReactNode;
  icon?: ReactNode;
  children?: ReactNode;
}

/** What a list shows when it has nothing to show; the title is capitalised. */
export function EmptyState({ title, description, icon, children, size = "lg", ...rootProps }: EmptyStateProps) {
  return (
    <KitEmptyState.Root size={size} {...rootProps}>
      <KitEmptyState.Content>
        {icon ? <KitEmptyState.Indicator>{icon}</KitEmptyState.Indicator> : null}
        <VStack textAlign="center">
          {title ? <KitEmptyState.Title fontSize={{ base: "2xl", lg: "3xl", xl: "xl" }}>{capitalize(title)}</KitEmptyState.Title> : null}
          {description ? <KitEmptyState.Description fontSize={{ base: "xl", lg: "2xl", xl: "lg" }}>{description}</KitEmptyState.Description> : null}
        </VStack>
        {children}
      </KitEmptyState.Content>
    </KitEmptyState.Root>
  );
}
